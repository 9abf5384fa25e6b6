/*
 * Declares an empty struct and includes nothing, unlike its source file.
 */
#pragma once
struct GateRunner {};
