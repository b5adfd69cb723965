// What the view tests share: files written byte by byte, a real report and a real
// characteristic from qxbatch on the sample studies, and the PDF read back with poppler-utils.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "study/records.h"

namespace qx::test {

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program; its standard output, or an empty text when it failed to run or to end.
inline QString RunTool(const QString& program, const QStringList& arguments,
                       int* status = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The results file (Greek code page, CR LF) of sizing a sample study, written into dir.
inline QString SizingReport(const QTemporaryDir& dir, const char* study = "network-100.qx") {
    const QString source = QStringLiteral(QX_EXAMPLES "/") + QString::fromLatin1(study);
    const QString copy = dir.filePath(QString::fromLatin1(study));
    QFile::remove(copy);
    if (!QFile::copy(source, copy))
        return QString();
    const QString out = dir.filePath(QStringLiteral("sized.TXT"));
    int status = -1;
    RunTool(QStringLiteral(QXBATCH),
            {QStringLiteral("size"), copy, QStringLiteral("--output"), out}, &status);
    return status == 0 ? out : QString();
}

// The characteristic of a sample study: its points from qxbatch's CSV.
inline std::vector<tagHarEpik> CharacteristicPoints(const QTemporaryDir& dir,
                                                    const char* study = "network-100.qx") {
    std::vector<tagHarEpik> points;
    const QString source = QStringLiteral(QX_EXAMPLES "/") + QString::fromLatin1(study);
    const QString copy = dir.filePath(QString::fromLatin1(study));
    QFile::remove(copy);
    if (!QFile::copy(source, copy))
        return points;
    const QString csv = dir.filePath(QStringLiteral("points.csv"));
    int status = -1;
    RunTool(QStringLiteral(QXBATCH),
            {QStringLiteral("characteristic"), copy, QStringLiteral("--output"),
             dir.filePath(QStringLiteral("characteristic.TXT")), QStringLiteral("--csv"), csv},
            &status);
    if (status != 0)
        return points;
    const QStringList lines = QString::fromLatin1(ReadBytes(csv)).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].trimmed().split(u',');
        if (f.size() == 3)
            points.push_back({f[0].toDouble(), f[1].toDouble(), f[2].toDouble()});
    }
    return points;
}

// The pages of a PDF (pdfinfo), 0 when it cannot be read.
inline int PdfPages(const QString& pdf) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The text of a page of a PDF (pdftotext, layout kept).
inline QString PdfText(const QString& pdf, int page) {
    return RunTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

// Runs of blanks become one blank, so text drawn at fixed pitch compares with extracted text.
inline QString Squeezed(const QString& text) {
    return text.simplified();
}

} // namespace qx::test
