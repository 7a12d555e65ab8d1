#pragma once

// Each runs one QtTest class of the render tests and returns its failure count.
int RunGlobeRenderTests(int argc, char** argv);
int RunRingRenderTests(int argc, char** argv);
int RunViewTests(int argc, char** argv);
