// The example studies installed with the program (share/qx/examples, beside its help) are
// the installation's, not the user's: a study's result text is written beside it, and the
// user may change and save it. So an example is opened as a copy in the user's documents.
#pragma once

#include <QString>

namespace qx {

// The installed examples: share/qx/examples under the program's prefix (the same folder in
// the build tree).
QString ExamplesFolder();

// Where the copies go: "Qx examples" in the user's documents folder.
QString ExampleCopiesFolder();

struct StudyToOpen {
    QString path;   // the study to open; empty when a copy was needed and could not be made
    bool copied;    // path is a copy of an example
    QString reason; // why no copy could be made
};

// The study to open for the study at path: itself, unless it lies in examples; then its copy
// in copies, with the files that belong to it (coordinates, result text). A copy made before
// is opened again while its study is still the example's, byte for byte; one changed since is
// left alone, and the new copy takes the next free name ("name (2).qx").
StudyToOpen StudyOrExampleCopy(const QString& path, const QString& examples, const QString& copies);

} // namespace qx
