#include "except/except.h"

#include <algorithm>
#include <cfenv>
#include <csignal>
#include <cstring>
#include <mutex>
#include <ucontext.h>

#include "text/language.h"
#include "text/string_table.h"

namespace {

constexpr int kGuardedTraps = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

thread_local FaultTranslator t_translator = nullptr;

struct sigaction g_previousAction;

// Puts the thread's trap mask to exactly traps, with no fault pending.
void SetTraps(int traps) {
    fedisableexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
    if (traps)
        feenableexcept(traps);
}

// A trap of the floating-point unit (not of an integer division).
bool FloatingPointTrap(int signal, const siginfo_t* info) {
    return signal == SIGFPE && info->si_code >= FPE_FLTDIV && info->si_code <= FPE_FLTSUB;
}

// Masks every floating-point trap in the interrupted context, so that when the handler
// returns the faulting instruction runs again and quietly gives inf or NaN. False when the
// context cannot be changed here.
bool MaskTrapsOfInterruptedCode(void* context) {
#if defined(__x86_64__)
    auto* uc = static_cast<ucontext_t*>(context);
    if (uc && uc->uc_mcontext.fpregs) {
        uc->uc_mcontext.fpregs->mxcsr |= 0x1F80; // every SSE exception masked
        uc->uc_mcontext.fpregs->cwd |= 0x3F;     // every x87 exception masked
        uc->uc_mcontext.fpregs->swd &= ~0x80FF;  // no x87 exception pending
        return true;
    }
#else
    (void)context;
#endif
    return false;
}

#if QX_FAULTS_AT_CHECKPOINTS
// The first fault that trapped in the thread since its last checkpoint, with the translator
// in force then; translator is null when none is pending.
struct PendingFault {
    FaultTranslator translator;
    siginfo_t info;
};
thread_local PendingFault t_pending{};
#endif

void OnFloatingPointFault(int signal, siginfo_t* info, void* context) {
    const FaultTranslator translator = t_translator;
    if (!translator) {
        // A floating-point trap in a thread with no guard: it inherited the traps from the
        // thread that started it inside a guarded section. It runs on quietly.
        if (FloatingPointTrap(signal, info) && MaskTrapsOfInterruptedCode(context))
            return;
        // Not ours: behave as if this handler were not there.
        if (g_previousAction.sa_flags & SA_SIGINFO) {
            g_previousAction.sa_sigaction(signal, info, context);
        } else if (g_previousAction.sa_handler != SIG_IGN &&
                   g_previousAction.sa_handler != SIG_DFL) {
            g_previousAction.sa_handler(signal);
        } else {
            sigaction(SIGFPE, &g_previousAction, nullptr);
        }
        return;
    }
#if QX_FAULTS_AT_CHECKPOINTS
    // The instruction completes with inf or NaN and the guarded work runs on, with its traps
    // masked, to its next checkpoint, which throws the fault. (An integer division by zero
    // cannot complete: it is thrown from here as before.)
    if (FloatingPointTrap(signal, info) && MaskTrapsOfInterruptedCode(context)) {
        if (!t_pending.translator)
            t_pending = {translator, *info};
        return;
    }
#endif
    // Leave the handler with the traps masked; the guard's owner restores them.
    SetTraps(0);
    translator(static_cast<unsigned int>(info->si_code), info);
}

void InstallHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_sigaction = OnFloatingPointFault;
        // SA_NODEFER: the handler may be left by a throw rather than a return, so the signal
        // must not stay blocked.
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(SIGFPE, &action, &g_previousAction);
    });
}

// The fault texts in both languages (the library's own table, told its language at start).
enum FaultTextId { IDS_FAULT = 1, IDS_FAULT_DIVIDE, IDS_FAULT_OVERFLOW, IDS_FAULT_INVALID };

const qx::StringTable& FaultTexts() {
    static const qx::StringTable table{
        {IDS_FAULT, "Σφάλμα κινητής υποδιαστολής", "Floating-point fault"},
        {IDS_FAULT_DIVIDE, "Σφάλμα κινητής υποδιαστολής: διαίρεση με το μηδέν",
         "Floating-point fault: division by zero"},
        {IDS_FAULT_OVERFLOW, "Σφάλμα κινητής υποδιαστολής: υπερχείλιση",
         "Floating-point fault: overflow"},
        {IDS_FAULT_INVALID, "Σφάλμα κινητής υποδιαστολής: μη επιτρεπτή πράξη",
         "Floating-point fault: invalid operation"},
    };
    return table;
}

// The text of a fault, in the code page.
const char* FaultText(unsigned int code) {
    switch (code) {
    case FPE_FLTDIV:
    case FPE_INTDIV:
        return FaultTexts().Get(IDS_FAULT_DIVIDE);
    case FPE_FLTOVF:
    case FPE_INTOVF:
        return FaultTexts().Get(IDS_FAULT_OVERFLOW);
    case FPE_FLTINV:
        return FaultTexts().Get(IDS_FAULT_INVALID);
    default:
        return FaultTexts().Get(IDS_FAULT);
    }
}

} // namespace

extern "C" void ExceptSetLanguage(int language) {
    qx::SetLanguage(qx::LanguageNumbered(language));
}

extern "C" void QxFaultTranslator(unsigned int code, void*) {
    throw new CExcept(code);
}

PreviousTranslator SetFaultTranslator(FaultTranslator translator) {
    ThrowPendingFault();
    const PreviousTranslator previous{t_translator, fegetexcept()};
    InstallHandler();
    FaultTexts(); // made here, so that a fault never makes it in the signal handler
    t_translator = translator;
    if (translator)
        SetTraps(kGuardedTraps);
    return previous;
}

void ThrowPendingFault() {
#if QX_FAULTS_AT_CHECKPOINTS
    if (!t_pending.translator)
        return;
    PendingFault fault = t_pending;
    t_pending.translator = nullptr;
    fault.translator(static_cast<unsigned int>(fault.info.si_code), &fault.info);
#endif
}

C87::C87(PreviousTranslator previous) : m_previous(previous) {}

C87::~C87() {
#if QX_FAULTS_AT_CHECKPOINTS
    t_pending.translator = nullptr;
#endif
    t_translator = m_previous.translator;
    SetTraps(m_previous.traps);
}

CExcept::CExcept(unsigned int code) : m_code(code) {
    const char* text = FaultText(code);
    const size_t n = std::min(std::strlen(text), sizeof m_text - 1);
    std::memcpy(m_text, text, n);
    m_text[n] = '\0';
}

int CExcept::GetErrorMessage(char* buffer, unsigned int max) const {
    if (!buffer || max == 0)
        return 0;
    const size_t n = std::min<size_t>(std::strlen(m_text), max - 1);
    std::memcpy(buffer, m_text, n);
    buffer[n] = '\0';
    return 1;
}

void CExcept::Delete() {
    delete this;
}

CTrapsMasked::CTrapsMasked() : m_traps(fegetexcept()) {
    fedisableexcept(FE_ALL_EXCEPT);
}

CTrapsMasked::~CTrapsMasked() {
    SetTraps(m_traps);
}
