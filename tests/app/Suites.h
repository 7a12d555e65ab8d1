#pragma once

// Each runs one QtTest class and returns its exit status.
int RunCatalogueTests(int argc, char** argv);
int RunMainWindowTests(int argc, char** argv);
int RunSelectBodyTests(int argc, char** argv);
int RunStartUpTests(int argc, char** argv);
int RunKeyboardTests(int argc, char** argv);
