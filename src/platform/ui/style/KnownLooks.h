#pragma once

#include <QString>
#include <memory>

#include "ui/style/StyleObject.h"

// A new copy of the style object name of the set meant for platform, for the style
// objects this platform can draw; null for any other.
std::unique_ptr<TStyleObject> MakeStyleObject(const QString& platform, const QString& name);
