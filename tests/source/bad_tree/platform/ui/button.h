/*
 * Defines an empty Button class for the headers that include it.
 */
#pragma once
class Button {};
