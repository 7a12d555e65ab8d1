#pragma once

// Each runs one QtTest class and returns its exit status.
int RunControlTests(int argc, char** argv);
int RunFormTests(int argc, char** argv);
int RunImageListTests(int argc, char** argv);
int RunPictureDecoderTests(int argc, char** argv);
int RunApplicationTests(int argc, char** argv);
