// A user interface for the study document in the view tests: it runs the work at once, with
// no dialog, and answers nobody's questions.
#pragma once

#include <functional>
#include <string>

#include "study/links.h"

namespace qx::test {

class SilentUi : public CStudyUi {
public:
    void ShowMessage(const std::string&) override {}
    int RunProcess(ProcessKind, const std::string&, CProcessRun*& slot,
                   const std::function<int()>& work) override {
        slot = nullptr;
        return work();
    }
    void AskBasicParameters(std::string&, int32_t&) override {}
};

} // namespace qx::test
