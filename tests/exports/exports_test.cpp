// The libraries are bound by name: every export must be there, under exactly its name.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

void ExpectExports(const char* library, const std::vector<std::string>& names) {
    // Never unloaded, as in the programs: what its static objects hold stays reachable.
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(handle, nullptr) << dlerror();
    for (const std::string& name : names)
        EXPECT_NE(dlsym(handle, name.c_str()), nullptr) << library << ": " << name;
    // Internals stay inside.
    EXPECT_EQ(dlsym(handle, "ReadRecords"), nullptr);
    dlclose(handle);
}

TEST(Exports, Support) {
    std::vector<std::string> names = {
        "ReadDataElems",  "ReadDataElems1",   "ReadDataNodes",  "ReadDataNodes1",
        "ReadDataTubes",  "InqIndexNodes",    "InqIndexNodes1", "PutConstraint",
        "Commas",         "SimpleFloatParse", "GetTubes",       "GetElems",
        "GetElems1",      "GetNodes",         "GetNodes1",      "GetBasicParams",
        "GetDescription", "GetGenData",       "GetOData",       "GetTankHeight",
        "UserCheckNodes", "GetGenDataLaw",    "GetTubesLaw",    "SupportSetLanguage"};
    for (const char* stem : {"Tubes", "Elems", "Elems1", "Nodes", "Nodes1"})
        for (const char* family :
             {"InqData", "InqBytes", "InqColumns", "InqMaxRows", "ResetBuffer", "WriteData"})
            names.push_back(std::string(family) + stem);
    ExpectExports(QX_SUPPORT_SO, names);
}

// The dialogs library hands its dialogs to the support library through one function; the
// dialogs' exports themselves are the support library's alone.
TEST(Exports, SupportDialogs) {
    void* handle = dlopen(QX_SUPPORT_DIALOGS_SO, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_NE(dlsym(handle, "QxSupportDialogEntries"), nullptr);
    // Looked up in the dialogs library and the libraries it loads: found in the support library.
    Dl_info where{};
    void* getTubes = dlsym(handle, "GetTubes");
    ASSERT_NE(getTubes, nullptr);
    ASSERT_NE(dladdr(getTubes, &where), 0);
    EXPECT_NE(std::string(where.dli_fname).find("libsupport.so"), std::string::npos)
        << where.dli_fname;
    dlclose(handle);
}

TEST(Exports, Tabread) {
    ExpectExports(QX_TABREAD_SO, {"rtable", "raaa1", "raaaa1", "rbbb1", "rbbbb1", "PutNodeIndex",
                                  "GetTmpFileName", "CheckTmpPossibility", "UnlinkTmpFiles",
                                  "CopyFiles", "IsNT", "TabreadSetLanguage"});
}

TEST(Exports, Except) {
    ExpectExports(QX_EXCEPT_SO,
                  {"QxFaultTranslator", "ExceptSetLanguage", "_ZN3C87C1E18PreviousTranslator",
                   "_ZN3C87D1Ev", "_Z18SetFaultTranslatorPFvjPvE",
                   "_ZNK7CExcept15GetErrorMessageEPcj", "_ZN7CExcept6DeleteEv",
                   "_Z17ThrowPendingFaultv"});
}

} // namespace
