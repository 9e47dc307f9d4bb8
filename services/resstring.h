#pragma once
#include <QString>

// Text of the program's string table by number (services/stringids.h), in
// the language of the windows; "ERROR" for an unknown one.
QString resString(int id);
