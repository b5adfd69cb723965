// The floating-point fault guard.
//
// A guarded section installs the library's translator for the calling thread and keeps what
// was in force before in a C87 object:
//
//     C87 guard(SetFaultTranslator(QxFaultTranslator));
//     try {
//         ... work, calling ThrowPendingFault() at its checkpoints ...
//         ThrowPendingFault();
//     } catch (CExcept* e) {
//         char text[512];
//         e->GetErrorMessage(text, sizeof text);
//         e->Delete();
//         ... report ...
//     }
//
// While the translator is installed, overflow, division by zero and invalid operation trap
// and surface as a thrown CExcept*: the first fault of the section ends its work. Where the
// throw happens depends on the compiler (QX_FAULTS_AT_CHECKPOINTS):
//
// - GCC: at the faulting instruction. The handler throws through the faulting frame, so code
//   that may fault inside a guard must be compiled with -fnon-call-exceptions.
// - Clang (x86-64): it ignores -fnon-call-exceptions, and a throw from an instruction that is
//   not a call ends the program wherever the faulting function has a cleanup or a try. So the
//   handler records the fault, masks the traps of the interrupted code (the instruction then
//   completes with inf or NaN, and later faults stay quiet) and the fault is thrown at the next
//   checkpoint: a call of ThrowPendingFault(), or SetFaultTranslator() (a guard entered after
//   a fault ends the enclosing guard's work, as the fault itself would have).
//
// So guarded work calls ThrowPendingFault() where a fault must stop it: after the work (before
// its result is used) and in every loop that may run long, or forever on NaN. Between the
// fault and the checkpoint the work runs on with inf or NaN; it must keep its indices in range
// and its loops finite, and its results are not used. On GCC the call costs a test and never
// throws. When the C87 object goes, the previous translator and the previous trap state are
// back exactly and a fault that no checkpoint threw is forgotten; outside any guard the same
// operations quietly give inf or NaN.
#pragma once

// 1 when a fault surfaces at the guarded work's next checkpoint, 0 when it is thrown at the
// faulting instruction.
#if defined(__clang__) && defined(__x86_64__)
#define QX_FAULTS_AT_CHECKPOINTS 1
#else
#define QX_FAULTS_AT_CHECKPOINTS 0
#endif

#if defined(QX_BUILDING_EXCEPT)
#define QX_EXCEPT_API __attribute__((visibility("default")))
#else
#define QX_EXCEPT_API
#endif

// The form of a thread's fault translator: the fault's code and its record.
using FaultTranslator = void (*)(unsigned int code, void* record);

// The language of the fault texts, as qx::Language numbers it (0 none told, 1 Greek, 2 English;
// any other number counts as none told). Each program tells it once at start.
extern "C" QX_EXCEPT_API void ExceptSetLanguage(int language);

// The library's translator: throws a new CExcept for the fault.
extern "C" QX_EXCEPT_API void QxFaultTranslator(unsigned int code, void* record);

// What was in force in the thread before a translator was installed.
struct PreviousTranslator {
    FaultTranslator translator;
    int traps; // the enabled floating-point traps (FE_* bits)
};

// Installs translator as the calling thread's translator and, when it is not null, enables
// the overflow, division-by-zero and invalid-operation traps. Returns what was before. A
// fault still pending in the thread is thrown first, and nothing is installed.
QX_EXCEPT_API PreviousTranslator SetFaultTranslator(FaultTranslator translator);

// The checkpoint of guarded work: hands a fault that trapped in the calling thread since the
// last checkpoint to the translator that was installed then (QxFaultTranslator throws it as a
// CExcept*). Does nothing when no fault is pending.
QX_EXCEPT_API void ThrowPendingFault();

// Keeps the previous translator and puts it back, with its trap state, when destroyed; a
// fault still pending is dropped.
class QX_EXCEPT_API C87 {
public:
    explicit C87(PreviousTranslator previous);
    ~C87();
    C87(const C87&) = delete;
    C87& operator=(const C87&) = delete;

private:
    PreviousTranslator m_previous;
};

// The thrown object. Created on the heap by the translator; the catcher releases it with
// Delete.
class QX_EXCEPT_API CExcept {
public:
    // Copies the message text (single-byte Greek code page) into buffer, at most max - 1
    // characters and a terminating zero. Returns 1 when a text was copied.
    int GetErrorMessage(char* buffer, unsigned int max) const;

    // The fault's code (the FPE_* code of the signal).
    unsigned int Code() const { return m_code; }

    void Delete();

private:
    friend void QxFaultTranslator(unsigned int, void*);
    explicit CExcept(unsigned int code);
    ~CExcept() = default;

    unsigned int m_code;
    char m_text[512];
};

// Masks every trap for the scope's life and restores the thread's trap state after it: for
// event dispatch and other foreign code run from inside a guarded section.
class QX_EXCEPT_API CTrapsMasked {
public:
    CTrapsMasked();
    ~CTrapsMasked();
    CTrapsMasked(const CTrapsMasked&) = delete;
    CTrapsMasked& operator=(const CTrapsMasked&) = delete;

private:
    int m_traps;
};
