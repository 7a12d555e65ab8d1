#pragma once

// Each runs one QtTest class and returns its exit status.
int RunStyleChoiceTests(int argc, char** argv);
int RunStyleLookupTests(int argc, char** argv);
int RunStyledWindowTests(int argc, char** argv);
