#include <QTest>

#include "TestAssets.h"

QTEST_GUILESS_MAIN(TestAssets)
