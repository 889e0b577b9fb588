/*
 * Defines the one menu design that the forms edit and save.
 */
#include "menudesign/menuparams.h"
MenuDesign md;
