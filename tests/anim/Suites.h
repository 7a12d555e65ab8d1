#pragma once

// Each runs one QtTest class and returns its exit status.
int RunClockTest(int argc, char** argv);
int RunFloatAnimationTest(int argc, char** argv);
int RunAnimateFloatTest(int argc, char** argv);
int RunSceneAnimationTest(int argc, char** argv);
