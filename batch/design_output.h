// What qxbatch plan and qxbatch profile share: the study's design read as the program shows
// it, and their pictures and points written out.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/commands.h"
#include "batch/study_session.h"
#include "drawing/design.h"
#include "drawing/sheet.h"

namespace qx::batch {

// Opens and checks the study, then sizes it at the elevation given (else the one the program
// proposes) as qxbatch size does, and reads the design; with size false, the checked network
// alone. 0 with the design read, else the exit status with the log and the reason on
// standard error.
int ReadStudyDesign(StudySession& session, const std::string& path,
                    const std::optional<double>& elevation, bool size,
                    drawing::NetworkDesign& design);

// The sheets' options of --paper and --scale, with the study's name and description and the
// date (SOURCE_DATE_EPOCH or now); false with the reason on standard error for a paper that
// is neither A4 nor A3.
bool ReadSheetOptions(const char* command, const Arguments& args, const StudySession& session,
                      const std::string& path, drawing::SheetOptions& options);

// The sheets as PDF added to outputs when --pdf names a file; 0, else the exit status with the
// reason on standard error.
int AddSheetsPdf(const char* command, const Arguments& args, const drawing::Sheets& sheets,
                 std::vector<std::pair<std::string, std::string>>& outputs);

// Writes every output, (path, bytes), whole; "-" is standard output. The bytes are all made
// before the first file is touched. 0 written, else the exit status with the reason on
// standard error.
int WriteOutputs(const std::vector<std::pair<std::string, std::string>>& outputs);

// The design's CSV files that --pipes-csv and --nodes-csv name (none when neither is given),
// of doc's current design. 0 written, else the exit status with the reason on standard error.
int SendDesignCsv(const Arguments& args, const CQxDoc& doc);
// Whether --pipes-csv or --nodes-csv sends its file to standard output.
bool DesignCsvToStandardOutput(const Arguments& args);

} // namespace qx::batch
