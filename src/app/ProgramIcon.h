#pragma once

#include <QIcon>

// The program's icon at 16, 32, 48 and 256 pixels, each picture read when first needed.
QIcon ProgramIcon();
