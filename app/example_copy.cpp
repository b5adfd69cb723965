/*
 * A study opened from the installed examples folder is swapped for a copy in the user's documents,
 * and a study from elsewhere passes through unchanged. StudyOrExampleCopy checks the folder, lets
 * CopyName pick a target and copies the study with its companion files, or returns an error text
 * with an empty path.
 */
#include "app/example_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <string>

#include "exchange/epanet.h"
#include "study/qxdoc.h"

namespace qx {

namespace {

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files beside a study that belong to it, the study first.
QStringList StudyFiles(const QString& study) {
    const std::string path = QFile::encodeName(study).toStdString();
    std::string results;
    CQxDoc::ResultsTextPath(path, results);
    QStringList files{study};
    // Names are listed whether or not the files exist, in a fixed order, so the lists of two
    // studies match index by index.
    for (const std::string& companion : {exchange::CoordinatesPath(path), results})
        files << QFile::decodeName(QByteArray::fromStdString(companion));
    return files;
}

// The copy of an example in copies: the copy there that is still the example's study, or the
// first name none of whose files is there.
QString CopyName(const QString& example, const QString& copies) {
    const QFileInfo info(example);
    const QByteArray bytes = Contents(example);
    for (int n = 1;; ++n) {
        // Gives net.qx, then net (2).qx, then net (3).qx.
        const QString name = n == 1 ? info.fileName()
                                    : QStringLiteral("%1 (%2).%3")
                                          .arg(info.completeBaseName())
                                          .arg(n)
                                          .arg(info.suffix());
        const QString copy = copies + u'/' + name;
        // Only the study's own bytes are compared; once the user has changed the copy, the next
        // name is tried.
        if (QFileInfo::exists(copy) && Contents(copy) == bytes)
            return copy;
        const QStringList files = StudyFiles(copy);
        if (std::none_of(files.begin(), files.end(),
                         [](const QString& f) { return QFileInfo::exists(f); }))
            return copy;
    }
}

} // namespace

QString ExamplesFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/qx/examples"));
}

QString ExampleCopiesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Qx examples");
}

StudyToOpen StudyOrExampleCopy(const QString& path, const QString& examples,
                               const QString& copies) {
    // Canonical paths resolve links, and are empty for a missing folder. Studies in subfolders do
    // not count as examples.
    const QString folder = QFileInfo(examples).canonicalFilePath();
    if (folder.isEmpty() || QFileInfo(path).canonicalPath() != folder)
        return {path, false, {}};
    if (!QDir().mkpath(copies))
        return {{}, false, QStringLiteral("%1: the folder cannot be made").arg(copies)};
    const QString copy = CopyName(path, copies);
    // CopyName returns an existing file only if it equals the example, so it is opened as it
    // stands.
    if (QFileInfo::exists(copy))
        return {copy, true, {}};
    const QStringList from = StudyFiles(path), to = StudyFiles(copy);
    QStringList made;
    for (qsizetype i = 0; i < from.size(); ++i) {
        QFile file(from[i]);
        // A companion the example lacks is skipped.
        if (!file.exists())
            continue;
        // QFile::copy does not overwrite. On failure the files already made are removed, so a part
        // copy does not block the name next time.
        if (!file.copy(to[i])) {
            for (const QString& f : made)
                QFile::remove(f);
            return {{}, false, QStringLiteral("%1: %2").arg(to[i], file.errorString())};
        }
        made << to[i];
    }
    return {copy, true, {}};
}

} // namespace qx
