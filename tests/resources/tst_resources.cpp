/*
 * Checks the pictures, sounds and help pages that go with the program by examining their content.
 * Pictures are rendered and their pixels counted, wave files are taken apart chunk by chunk and
 * measured, and help pages are compared with their compiled-in copies and followed from link to
 * link. The runtime folder and the sound generator come in as macros from the build, so both must
 * exist before the tests run.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <cstdlib>

namespace {

const QString RuntimeDir = QStringLiteral(QUINROL_RUNTIME_DIR);

QImage Render(const QString& resource, QSize size)
{
    QSvgRenderer renderer(resource);
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. The checks on corners and coverage need every pixel the
    // picture leaves alone to be transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Number of separate dark blobs (4-connected) in the picture: the pips of a die.
int DarkBlobs(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // The alpha test matters because a fully transparent pixel has colour 0 and would otherwise
    // count as black.
    auto dark = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() > 200 && qGray(c.rgb()) < 110;
    };
    // One flag per pixel, row after row: (x, y) is at y * w + x.
    QVector<bool> seen(w * h, false);
    int blobs = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !dark(x, y))
                continue;
            // A dark pixel not seen before starts a new blob. The fill below marks the rest of it,
            // so the scan passes over those pixels later. Blobs that touch only at a corner count
            // as two.
            ++blobs;
            QVector<QPoint> stack{QPoint(x, y)};
            seen[y * w + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                const QPoint next[] = {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}};
                for (const QPoint& n : next)
                    if (n.x() >= 0 && n.y() >= 0 && n.x() < w && n.y() < h && !seen[n.y() * w + n.x()] && dark(n.x(), n.y())) {
                        // Marked when pushed, not when popped, so a pixel with several dark
                        // neighbours goes on the stack once.
                        seen[n.y() * w + n.x()] = true;
                        stack.append(n);
                    }
            }
        }
    return blobs;
}

// The samples are read as signed 16-bit numbers whatever bits says, so they mean something only
// after format and bits have been checked. All zeros stand for a file that could not be read.
struct Wave {
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    QVector<qint16> samples;
};

// Reads the RIFF chunks of a wave file; a file it cannot follow gives an empty Wave.
Wave ReadWave(const QByteArray& bytes)
{
    Wave w;
    // The head is 12 bytes: "RIFF", a size that is not looked at here, and "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return w;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype pos = 12;
    // A chunk begins with 8 bytes, its id and its size. Fewer bytes than that at the end are
    // ignored.
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(data + pos + 4);
        pos += 8;
        // A chunk that claims more than is left makes the whole file count as unreadable. The
        // reads below depend on this check to stay within the bytes.
        if (pos + qsizetype(size) > bytes.size())
            return Wave{};
        // The fields used lie in the first 16 bytes of the chunk, the last of them at 14 and 15.
        if (id == "fmt " && size >= 16) {
            w.format = qFromLittleEndian<quint16>(data + pos);
            w.channels = qFromLittleEndian<quint16>(data + pos + 2);
            w.rate = qFromLittleEndian<quint32>(data + pos + 4);
            w.bits = qFromLittleEndian<quint16>(data + pos + 14);
        } else if (id == "data") {
            // An odd last byte is dropped: a size of 5 gives samples at 0 and 2 only.
            for (quint32 i = 0; i + 1 < size; i += 2)
                w.samples.append(qFromLittleEndian<qint16>(data + pos + i));
        }
        // Chunks are padded to an even length and the padding is not part of the size, so a size
        // of 5 moves on by 6.
        pos += size + (size & 1);
    }
    return w;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty. Two missing files would therefore compare
    // equal, so a caller has to check that it got any bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// contexts.txt: "number=page" per line.
QMap<int, QString> ReadContexts(const QString& path)
{
    QMap<int, QString> map;
    const QStringList lines = QString::fromUtf8(ReadAll(path)).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Without a '=' this is -1, and left(-1) returns the whole line. A line holding just a
        // number would then convert, so the check for eq > 0 is what drops it.
        const qsizetype eq = line.indexOf('=');
        bool ok = false;
        const int number = line.left(eq).trimmed().toInt(&ok);
        if (eq > 0 && ok)
            map.insert(number, line.mid(eq + 1).trimmed());
    }
    return map;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void dieFaceShowsItsPips_data();
    void dieFaceShowsItsPips();
    void buttonPicturesDraw_data();
    void buttonPicturesDraw();
    void soundLiesBesideTheProgram_data();
    void soundLiesBesideTheProgram();
    void soundsAreTheSameOnEveryBuild();
    void soundGeneratorFailsOnAFolderItCannotMake();
    void helpContextHasAPage_data();
    void helpContextHasAPage();
    void everyHelpPageIsLinkedAndEveryLinkLeadsToAPage_data();
    void everyHelpPageIsLinkedAndEveryLinkLeadsToAPage();
};

void TestResources::dieFaceShowsItsPips_data()
{
    QTest::addColumn<int>("face");
    for (int face = 1; face <= 6; ++face)
        QTest::addRow("DICE%d", face) << face;
}

void TestResources::dieFaceShowsItsPips()
{
    QFETCH(int, face);
    const QString name = QStringLiteral(":/DICE%1").arg(face);
    QSvgRenderer renderer(name);
    QVERIFY2(renderer.isValid(), qPrintable(name));
    // The picture is rendered at its default size, so the pixel positions checked below are those
    // of the drawing itself.
    QCOMPARE(renderer.defaultSize(), QSize(64, 64));

    const QImage image = Render(name, QSize(64, 64));
    // Pips that touch would count as one, and a dark rim around the die would count as one more.
    QCOMPARE(DarkBlobs(image), face);
    // A white die: its face is light where there is no pip, and its corners are round.
    QVERIFY(qGray(image.pixel(32, 6)) > 200);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestResources::buttonPicturesDraw_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"quinrol", "roll", "score", "possible", "undo", "add", "remove", "players", "delete",
                             "prev", "next", "print", "close"})
        QTest::newRow(name) << QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
}

void TestResources::buttonPicturesDraw()
{
    QFETCH(QString, name);
    QSvgRenderer renderer(name);
    QVERIFY2(renderer.isValid(), qPrintable(name));
    // The renderer stretches a picture to fill the image, so one that is not square would be
    // distorted at 24 x 24.
    QCOMPARE(renderer.defaultSize().width(), renderer.defaultSize().height());

    const QImage image = Render(name, QSize(24, 24));
    // Each comparison adds 0 or 1. The limit is 576 / 10 = 57 in whole numbers, so at least 58
    // pixels must be more than half opaque.
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    QVERIFY2(opaque > 24 * 24 / 10, qPrintable(QStringLiteral("%1 draws almost nothing").arg(name)));
}

void TestResources::soundLiesBesideTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("seconds");
    QTest::newRow("one die") << "1dice.wav" << 0.3;
    QTest::newRow("three dice") << "3dice.wav" << 0.5;
    QTest::newRow("five dice") << "5dice.wav" << 0.7;
    QTest::newRow("fanfare") << "Quinrol.wav" << 1.2;
}

void TestResources::soundLiesBesideTheProgram()
{
    QFETCH(QString, file);
    QFETCH(double, seconds);
    const Wave w = ReadWave(ReadAll(RuntimeDir + '/' + file));
    // Format 1 is plain PCM. A missing or broken file gives 0 and stops the test here, before
    // anything is divided by the rate.
    QCOMPARE(w.format, quint16(1));
    QCOMPARE(w.channels, quint16(1));
    QCOMPARE(w.rate, quint32(22050));
    QCOMPARE(w.bits, quint16(16));
    // With one channel, samples over rate is the length: 0.3 seconds are 6615 samples, and the
    // tolerance allows 1102 more or fewer.
    const double length = double(w.samples.size()) / w.rate;
    QVERIFY2(qAbs(length - seconds) < 0.05, qPrintable(QString::number(length)));

    // In whole numbers the limits checked below are 8191 and 29490, so a peak from 8192 to 29489
    // passes.
    int peak = 0;
    double sum = 0.0;
    for (qint16 s : w.samples) {
        peak = qMax(peak, qAbs(int(s)));
        sum += s;
    }
    // Loud enough to hear, with headroom: no sample at or near full scale.
    QVERIFY2(peak > 32767 / 4 && peak < 32767 * 9 / 10, qPrintable(QString::number(peak)));
    // The average shows a constant offset, which the peak alone would not reveal.
    QVERIFY(qAbs(sum / w.samples.size()) < 100.0);
    // Starts and ends in silence, so it neither clicks on or off.
    QVERIFY(qAbs(int(w.samples.first())) < 330);
    // 330 is about one hundredth of full scale.
    QVERIFY(qAbs(int(w.samples.last())) < 330);
}

void TestResources::soundsAreTheSameOnEveryBuild()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The fresh files are compared byte for byte with those of the build, so anything random or
    // tied to the time in the generator's output would fail. execute waits for the end and returns
    // the exit code, or a negative number if the program cannot start or crashes.
    QCOMPARE(QProcess::execute(QStringLiteral(QUINROL_SOUNDGEN), {dir.path()}), 0);
    for (const char* file : {"1dice.wav", "3dice.wav", "5dice.wav", "Quinrol.wav"}) {
        const QByteArray fresh = ReadAll(dir.filePath(QLatin1String(file)));
        QVERIFY(!fresh.isEmpty());
        QVERIFY2(fresh == ReadAll(RuntimeDir + '/' + QLatin1String(file)), file);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);   // no leftover partial files
}

void TestResources::soundGeneratorFailsOnAFolderItCannotMake()
{
    QTemporaryDir dir;
    // A plain file stands where the parent folder would have to be. That stops root as well, whom
    // a read-only folder would not.
    QFile blocker(dir.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcess gen;
    gen.start(QStringLiteral(QUINROL_SOUNDGEN), {blocker.fileName() + "/sounds"});
    QVERIFY(gen.waitForFinished(60000));
    // A crash must not pass for a reported failure, so a normal exit is required before the code
    // is looked at.
    QCOMPARE(gen.exitStatus(), QProcess::NormalExit);
    QVERIFY(gen.exitCode() != 0);
    QVERIFY(gen.readAllStandardError().contains("unable to write"));
}

// The English pages lie in help/, the German and French ones under the same names in
// help/de/ and help/fr/.
const char* const HelpFolders[] = {"", "de/", "fr/"};

void TestResources::helpContextHasAPage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("context");
    // All 23 contexts are tried in all three folders, which makes 69 rows with names such as
    // "de/20".
    for (const char* folder : HelpFolders)
        for (int context : {1, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 50, 51, 52, 53, 1019, 1020, 1021, 1022, 1023, 1024})
            QTest::addRow("%s%d", folder, context) << QString::fromLatin1(folder) << context;
}

void TestResources::helpContextHasAPage()
{
    QFETCH(QString, folder);
    QFETCH(int, context);
    const QMap<int, QString> contexts = ReadContexts(RuntimeDir + "/help/contexts.txt");
    QVERIFY2(contexts.contains(context), "context missing from contexts.txt");
    const QString page = folder + contexts.value(context);
    const QByteArray text = ReadAll(RuntimeDir + "/help/" + page);
    QVERIFY2(!text.isEmpty(), qPrintable(page));
    // The page exists twice, in the runtime folder and compiled in, and both copies must hold the
    // same bytes. The next line asks the same of the contexts.
    QCOMPARE(ReadAll(":/help/" + page), text);
    QVERIFY(ReadContexts(":/help/contexts.txt") == contexts);
    // At least one character is required, so an empty title fails too.
    const QRegularExpression title("<title>([^<]+)</title>");
    QVERIFY2(title.match(QString::fromUtf8(text)).hasMatch(), qPrintable(page));
    // A translated page says its language, so the viewer and a screen reader read it as such.
    if (!folder.isEmpty())
        QVERIFY2(text.contains("<html lang=\"" + folder.chopped(1).toLatin1() + "\">"), qPrintable(page));
}

void TestResources::everyHelpPageIsLinkedAndEveryLinkLeadsToAPage_data()
{
    QTest::addColumn<QString>("folder");
    // The English folder is an empty string, which would make an empty row name.
    for (const char* folder : HelpFolders)
        QTest::addRow("%s", *folder ? folder : "en") << QString::fromLatin1(folder);
}

void TestResources::everyHelpPageIsLinkedAndEveryLinkLeadsToAPage()
{
    QFETCH(QString, folder);
    const QDir help(RuntimeDir + "/help/" + folder);
    // Subfolders are not searched, so the English list leaves out de/ and fr/. Both lists compared
    // below come sorted by name.
    const QStringList pages = help.entryList({"*.html"}, QDir::Files);
    QVERIFY(pages.contains("index.html"));
    // Every language has every page, and no other: the contexts lead to the same names.
    QCOMPARE(pages, QDir(RuntimeDir + "/help").entryList({"*.html"}, QDir::Files));

    // This matches every href in double quotes, whatever element it belongs to, so each one has to
    // name a help page.
    const QRegularExpression href("href=\"([^\"]*)\"");
    // A walk through the links, starting from the contents. A page is marked as reached when it is
    // queued, so it is read from the queue once, and pages that link to each other cannot keep the
    // loop going.
    QSet<QString> reached{"index.html"};
    QStringList queue{"index.html"};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        const QString text = QString::fromUtf8(ReadAll(help.filePath(page)));
        for (auto it = href.globalMatch(text); it.hasNext();) {
            const QString link = it.next().captured(1);
            // The part before '#' is the page, the rest the place in it. A link of "#top" alone
            // leaves this empty and fails the check for a known page, so a link within a page has
            // to name that page too.
            const QString target = link.section('#', 0, 0);
            // A link such as "../index.html" gets past this check but not the next one, because
            // the list holds bare file names. Each language's pages therefore link only among
            // themselves.
            QVERIFY2(!target.contains(':') && !target.startsWith('/'),
                     qPrintable(page + " links outside the help: " + target));
            QVERIFY2(pages.contains(target), qPrintable(page + " links to a missing page: " + target));
            // A link to a place in a page finds it there.
            const QString anchor = link.section('#', 1);
            if (!anchor.isEmpty()) {
                const QString targetText = QString::fromUtf8(ReadAll(help.filePath(target)));
                QVERIFY2(targetText.contains("id=\"" + anchor + "\"") || targetText.contains("name=\"" + anchor + "\""),
                         qPrintable(page + " links to a missing place: " + link));
            }
            if (!reached.contains(target)) {
                reached.insert(target);
                queue.append(target);
            }
        }
    }
    // A page that nothing links to would pass every check in the loop, since the walk never comes
    // to it.
    for (const QString& page : pages)
        QVERIFY2(reached.contains(page), qPrintable(page + " cannot be reached from the contents"));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
