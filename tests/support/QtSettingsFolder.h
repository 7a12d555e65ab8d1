#pragma once

#include <QString>

// Points Qt's user settings (its file dialog's history and last folder among them) at a
// folder made for this run of the test program and removed when the run ends, so that the
// user's own settings are left alone and runs side by side (one per display scale) never
// share a settings file. To be called before Qt first reads its settings; any later call
// returns the same folder.
QString UseQtSettingsFolderOfThisRun();
