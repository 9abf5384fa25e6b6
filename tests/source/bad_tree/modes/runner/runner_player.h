/*
 * Declares an empty struct that headers of other modes pull in.
 */
#pragma once
struct RunnerPlayer {};
