/*
 * Gives StretchStarts made-up filter bytes and compares the cuts it returns: the first row of each
 * stretch, then the row count as the end. A stretch may start only at a row filtered with none (0)
 * or sub (1), because the other PNG filters need the finished row above.
 */
#include <QTest>
#include <vector>

#include "TestRegistry.h"
#include "ui/picture/PngFilters.h"

using TInts = std::vector<int>;
Q_DECLARE_METATYPE(TInts)

// Where a large picture's filtered rows are cut to be unfiltered on several threads.
class TPngStretchTests : public QObject {
  Q_OBJECT

 private slots:
  void stretchStarts_data() {
    QTest::addColumn<TInts>("filters");  // each row's filter byte
    QTest::addColumn<int>("rowBytes");
    QTest::addColumn<int>("threads");
    QTest::addColumn<TInts>("starts");
    const TInts none(8, 0);
    QTest::newRow("one thread") << none << 16 << 1 << TInts{0, 8};
    QTest::newRow("four threads") << none << 16 << 4 << TInts{0, 2, 4, 6, 8};
    // Two threads would cut 8 rows at row 4, but rows 4 to 6 have filters 2, 2 and 4, so the cut
    // moves on to row 7.
    QTest::newRow("at the next row filtered with none or sub")
        << TInts{0, 2, 2, 1, 2, 2, 4, 0} << 16 << 2 << TInts{0, 7, 8};
    QTest::newRow("sub starts a stretch")
        << TInts{0, 3, 2, 3, 1, 2, 2, 2} << 16 << 2 << TInts{0, 4, 8};
    QTest::newRow("no row to start at") << TInts{0, 2, 2, 2} << 16 << 2 << TInts{0, 4};
    QTest::newRow("taller than its rows' bytes") << none << 4 << 4 << TInts{0, 8};
    QTest::newRow("more threads than rows") << TInts{0, 0, 0} << 16 << 8 << TInts{0, 1, 2, 3};
  }
  void stretchStarts() {
    QFETCH(TInts, filters);
    QFETCH(int, rowBytes);
    QFETCH(int, threads);
    QFETCH(TInts, starts);
    std::vector<quint8> data;
    // The filler 7 is neither 0 nor 1, so a filter byte read at a wrong offset cannot pass for a
    // possible start.
    for (const int filter : filters) {
      data.push_back(quint8(filter));
      data.insert(data.end(), std::size_t(rowBytes), quint8(7));
    }
    QCOMPARE(StretchStarts(data.data(), int(filters.size()), std::size_t(rowBytes), threads),
             starts);
  }
};

HELIORA_TEST_CLASS(TPngStretchTests)
#include "PngStretchTests.moc"
