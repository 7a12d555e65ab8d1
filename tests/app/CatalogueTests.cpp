/*
 * Pins the texts of the body catalogue against a second copy kept here. One data-driven test
 * compares a body's name and its values, a single string of eleven lines, byte for byte. Others
 * split that string and check single lines by index, such as 5 for the rotation period. The label
 * test fixes eleven lines as well, so labels and values pair up by line number. The tests share no
 * state, so their order does not matter.
 */
#include <QRegularExpression>
#include <QTest>

#include "TestRegistry.h"
#include "app/BodyCatalogue.h"

// The expected texts are written here with the signs themselves (UTF-8), the catalogue
// with escapes, so a look-alike on either side fails the byte comparison.
class CatalogueTests : public QObject {
  Q_OBJECT

 private slots:
  void bodiesHaveTheirNamesAndValues_data() {
    QTest::addColumn<int>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("values");
    // Adjacent literals are joined before the comparison: "23h " followed by "56m" gives "23h
    // 56m". The space at the end of a piece therefore belongs to the value.
    QTest::newRow("0 Earth")
        << 0 << QString("Earth")
        << QByteArray(
               "5.972×10^24 kg\n1.083×10^12 km³\n12,742 km\n5.514 g/cm³\n9.807 m/s²\n23h "
               "56m\n149,598,023 km\n365.256 d\n23.439°\n101.325 kPa\nOne");
    QTest::newRow("1 Mars")
        << 1 << QString("Mars")
        << QByteArray(
               "6.417×10^23 kg\n1.632×10^11 km³\n6792.4 km\n3.9335 g/cm³\n3.720 m/s²\n24h "
               "37m\n227,939,200 km\n686.971 d\n25.19°\n0.636 kPa\nTwo");
    QTest::newRow("2 Jupiter")
        << 2 << QString("Jupiter")
        << QByteArray(
               "1.898×10^27 kg\n1.431×10^15 km³\n142,984 km\n1,326 kg/m³\n24.79 "
               "m/s²\n9h 55m\n778.57 million km\n4,332.59 d\n3.13°\n70 kPa\n79");
    QTest::newRow("3 Mercury") << 3 << QString("Mercury")
                               << QByteArray(
                                      "3.301×10^23 kg\n6.083×10^10 km³\n4880 km\n5.427 g/cm³\n3.7 "
                                      "m/s²\n1407.5 h\n57,909,050 km\n87.969 d\n0.034°\n0\nNo");
    QTest::newRow("4 Neptune")
        << 4 << QString("Neptune")
        << QByteArray(
               "1.024×10^26 kg\n6.254×10^13 km³\n49,528 km\n1.638 g/cm³\n11.15 m/s²\n16h 6m\n4.50 "
               "billion km\n60,182 d\n28.32°\nUnknown\n14");
    QTest::newRow("5 Saturn")
        << 5 << QString("Saturn")
        << QByteArray(
               "5.6834×10^26 kg\n8.2713×10^14 km³\n120,536 km\n0.687 g/cm³\n10.44 m/s²\n10h "
               "33m\n1,433 million km\n10,759.22 d\n26.73°\n140 kPa\n62");
    // The rotation period starts with U+2212, three bytes in UTF-8; an ASCII hyphen typed in its
    // place would fail the comparison.
    QTest::newRow("6 Uranus")
        << 6 << QString("Uranus")
        << QByteArray(
               "8.6810×10^25 kg\n6.833×10^13 km³\n51,118 km\n1.27 g/cm³\n8.69 m/s²\n−0.71833 "
               "d\n2,875.04 Gm\n30,688.5 d\n97.77°\nUnknown\n27");
    QTest::newRow("7 Venus")
        << 7 << QString("Venus")
        << QByteArray(
               "4.8675×10^24 kg\n9.2843×10^11 km³\n12,103 km\n5.243 g/cm³\n8.87 m/s²\n−243.025 "
               "d\n108,208,000 km\n224.701 d\n2.64°\n9.2 MPa\nNo");
    QTest::newRow("8 Pluto")
        << 8 << QString("Pluto")
        << QByteArray(
               "1.303×10^22 kg\n7.057×10^9 km³\n2376.6 km\n1.854 g/cm³\n0.620 m/s²\n6.387 "
               "d\n5.90638 billion km\n90,560 d\n122.53°\n1.0 Pa\nFive");
    QTest::newRow("9 Moon") << 9 << QString("Moon")
                            << QByteArray(
                                   "7.342×10^22 kg\n2.1958×10^10 km³\n3476.2 km\n3.344 g/cm³\n1.62 "
                                   "m/s²\n27.321 d\n384,399 km\n27.321 d\n6.687°\n10^-7Pa\nNo");
    QTest::newRow("10 Sun")
        << 10 << QString("Sun")
        << QByteArray(
               "1.9885×10^30 kg\n1.41×10^18 km³\n1,392,684 km\n1.408 g/cm³\n274 m/s²\n25.05 "
               "d\n2.7×10^17 km\n2.25×10^8 yr\n7.25°\nNone\nNo");
    QTest::newRow("11 Enceladus")
        << 11 << QString("Enceladus")
        << QByteArray(
               "1.08022×10^20 kg\n67,113,076 km³\n504.2 km\n1.609 g/cm³\n0.113 m/s²\n1.370 "
               "d\n237,948 km\n1.370 d\n0°\nTrace\nMoon of Saturn");
    QTest::newRow("12 Io")
        << 12 << QString("Io")
        << QByteArray(
               "8.9319×10^22 kg\n2.53×10^10 km³\n3643.2 km\n3.528 g/cm³\n1.796 m/s²\n1.769 "
               "d\n421,700 km\n1.769 d\n0.05°\n5..40 nbar\nMoon of Jupiter");
    QTest::newRow("13 Europa")
        << 13 << QString("Europa")
        << QByteArray(
               "4.7998×10^22 kg\n1.593×10^10 km³\n3,121.6 km\n3.013 g/cm³\n1.314 m/s²\n3.551 "
               "d\n670,900 km\n3.551 d\n0.1°\n10^-12 bar\nMoon of Jupiter");
  }
  void bodiesHaveTheirNamesAndValues() {
    QFETCH(int, body);
    QFETCH(QString, name);
    QFETCH(QByteArray, values);
    QCOMPARE(BodyName(body), name);
    QCOMPARE(BodyValueText(body).toUtf8(), values);
    // Ten newlines make eleven lines; a newline at the end would add an empty twelfth.
    QCOMPARE(BodyValueText(body).split(u'\n').size(), 11);
  }

  // U+2212 only in the rotation periods of Uranus and Venus; nowhere else.
  void minusSignOnlyInTheRetrogradeRotations() {
    for (int body = 0; body < BodyCount; ++body) {
      const QStringList values = BodyValueText(body).split(u'\n');
      // Uranus is 6 and Venus is 7 in the catalogue's order, so reordering the bodies means
      // changing these too.
      const bool retrograde = body == 6 || body == 7;
      for (int field = 0; field < values.size(); ++field) {
        const bool expected = retrograde && field == 5;
        // Comparing with expected checks both directions: the sign must be present in the two
        // periods and absent elsewhere. Europa's "10^-12 bar" passes because its exponent uses the
        // ASCII hyphen.
        QVERIFY2(values[field].contains(QChar(0x2212)) == expected,
                 qPrintable(BodyName(body) + " " + values[field]));
      }
    }
  }

  void valuesAreWrittenAlike_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("pattern");
    // Hours and minutes ("9h 55m"), or a number, one space and a single unit.
    QTest::newRow("rotation period") << 5 << QString("^(\\d+h \\d+m|\u2212?[\\d.]+ [dh])$");
    // Both units are accepted because Jupiter's "1,326 kg/m³" stands beside values in g/cm³; the
    // comma in the class is for its thousands.
    QTest::newRow("density") << 3 << QString("^[\\d.,]+ (g/cm\u00B3|kg/m\u00B3)$");
    // Inside the brackets ^ is not the first character, so it is a literal: the Sun's "2.25×10^8
    // yr" matches as a whole.
    QTest::newRow("orbital period") << 7 << QString("^[\\d.,\u00D7^]+ (d|yr)$");
  }
  // Every body writes these values in the same form, so the column reads evenly.
  void valuesAreWrittenAlike() {
    QFETCH(int, field);
    QFETCH(QString, pattern);
    const QRegularExpression form(pattern);
    // An invalid pattern matches nothing, so without this check a typing mistake in it would be
    // reported as a wrong value of the first body.
    QVERIFY(form.isValid());
    for (int body = 0; body < BodyCount; ++body) {
      // value() gives an empty string for a line that does not exist, where operator[] would be
      // out of range. The patterns need at least one digit, so a text that is too short fails with
      // the body's name.
      const QString value = BodyValueText(body).split(u'\n').value(field);
      QVERIFY2(form.match(value).hasMatch(), qPrintable(BodyName(body) + ": " + value));
    }
  }

  void fieldLabelsAreRightAlignedToSeventeen() {
    const QString text = FieldLabelText();
    // Eleven lines of 17 characters and ten newlines between them: 11 * 17 + 10 = 197.
    QCOMPARE(text.size(), 197);
    const QStringList lines = text.split(u'\n');
    QCOMPARE(lines.size(), 11);
    for (const QString& line : lines) QCOMPARE(line.size(), 17);
    // "Surface Pressure:" is the longest label and fills all 17 characters, so it has no padding;
    // "Mass:" has 5 and gets 12 spaces.
    QCOMPARE(text.toUtf8(), QByteArray("            Mass:\n          Volume:\n        Diameter:\n"
                                       "         Density:\n Surface Gravity:\n Rotation Period:\n"
                                       " Semi-major Axis:\n  Orbital Period:\n      Axial Tilt:\n"
                                       "Surface Pressure:\n       Has Moons:"));
  }
};

HELIORA_TEST_CLASS(CatalogueTests)

#include "CatalogueTests.moc"
