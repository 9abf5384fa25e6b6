/*
 * Declares an empty struct, included by the gate controller beside it.
 */
#pragma once
struct Gate {};
