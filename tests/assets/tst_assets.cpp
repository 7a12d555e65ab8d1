#include "TestAssets.h"
#include "TestRegistry.h"

HELIORA_TEST_CLASS(TestAssets)
