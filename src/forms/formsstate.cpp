/*
 * Holds the one instance, so insert mode is shared between fields.
 */
#include "forms/formsstate.h"
Forms fm;
