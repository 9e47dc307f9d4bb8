// An aid using a sibling window's folder: refused too.
#include "document/documentwindow.h"
