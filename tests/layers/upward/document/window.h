// A document window reaching up into the frame: the layer check must refuse it.
#include "frame/mainframe.h"
