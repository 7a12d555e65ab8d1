/*
 * Declares the entry point through which the soak program's main runs its tests.
 */
#pragma once

int RunSoakTests(int argc, char** argv);
