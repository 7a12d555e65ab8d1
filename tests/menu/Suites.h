#pragma once

int RunSavingTests(int argc, char** argv);
int RunCommandTests(int argc, char** argv);
int RunFullScreenKeyTests(int argc, char** argv);
int RunWindowManagerTests(int argc, char** argv);
