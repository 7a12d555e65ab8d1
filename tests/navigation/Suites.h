#pragma once

// Each runs one QtTest class and returns its exit status.
int RunPlatformInputTests(int argc, char** argv);
int RunDragTests(int argc, char** argv);
int RunZoomTests(int argc, char** argv);
