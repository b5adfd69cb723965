// Opens any bytes as a study file, as the program does after File Open: a file of the older
// layout is converted in place first, then the tables are loaded, the base tree grown and the
// network check run. Nothing may crash, hang, leak or read out of bounds.
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "framework/study_events.h"
#include "study/qxdoc.h"
#include "study/study_message_handler.h"

namespace {

using namespace qx;

class QuietRun : public CProcessRun {
public:
    void OutputLine(const char*, bool) override {}
    bool PumpMessages() override { return false; }
};

class QuietUi : public CStudyUi {
public:
    void ShowMessage(const std::string&) override {}
    int RunProcess(ProcessKind, const std::string&, CProcessRun*& slot,
                   const std::function<int()>& work) override {
        QuietRun run;
        slot = &run;
        const int result = work();
        slot = nullptr;
        return result;
    }
    void AskBasicParameters(std::string&, int32_t&) override {}
};

class QuietErrors : public CErrorViewLink {
public:
    void AddLine(const char*) override {}
    void Clear() override {}
};

std::string g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    char pattern[] = "/tmp/qx-fuzz-study-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    g_folder = pattern;
    std::atexit([] { std::filesystem::remove_all(g_folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = g_folder + "/study.qx";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size && std::fwrite(data, size, 1, file) != 1)
        std::abort();
    std::fclose(file);
    {
        QuietUi ui;
        QuietErrors errors;
        CStudyMessageHandler handler;
        CQxDoc doc;
        doc.SetStudyUi(&ui);
        doc.m_pErrorView = &errors;
        SetStudyMessageReceiver(&handler);
        if (doc.OnOpenDocument(path))
            QCoreApplication::sendPostedEvents(&handler);
        QCoreApplication::removePostedEvents(&handler);
        doc.m_strPathName.clear(); // no result text beside the study
        doc.DeleteContents();
        SetStudyMessageReceiver(nullptr);
    }
    for (const auto& entry : std::filesystem::directory_iterator(g_folder))
        std::filesystem::remove(entry.path());
    return 0;
}
