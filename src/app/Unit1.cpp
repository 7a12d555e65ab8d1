#include "Unit1.h"

TForm1* Form1 = nullptr;
