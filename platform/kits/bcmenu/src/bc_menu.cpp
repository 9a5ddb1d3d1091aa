/*
 * Supplies the run-time class information that the class declaration promises.
 */
#include "bcmenu/bc_menu.h"

IMPLEMENT_DYNAMIC(BCMenu, CMenu)
