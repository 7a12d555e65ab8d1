#pragma once

class TElementClasses;

// The settings in window definitions that say what a screen reader reads: on any widget a
// name in place of what it shows, a description, and the names of its children in the
// order they are read; on a text, the text whose lines stand beside its own.
void RegisterReadingClasses(TElementClasses& classes);
