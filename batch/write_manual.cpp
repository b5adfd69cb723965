// qxbatch_manual VERSION MANUAL COMPLETION: writes qxbatch's manual page and its bash
// completion from the command table (a step of the build).
#include <cstdio>
#include <fstream>

#include "batch/manual.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: qxbatch_manual VERSION MANUAL COMPLETION\n");
        return 2;
    }
    std::ofstream manual(argv[2], std::ios::binary);
    qx::batch::WriteManualPage(manual, qx::batch::CommandTable(), argv[1]);
    std::ofstream completion(argv[3], std::ios::binary);
    qx::batch::WriteBashCompletion(completion, qx::batch::CommandTable());
    manual.close();
    completion.close();
    if (!manual || !completion) {
        std::fprintf(stderr, "qxbatch_manual: %s or %s could not be written\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
