#pragma once
#include <QString>

// Text of the program's string table by number; "ERROR" for an unknown one.
QString resString(int id);
