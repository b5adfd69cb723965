// The two study messages the document posts to the application: after a study file was
// read, and after a new study was made. They run once the current New or Open has finished
// and the main window shows the study. The document posts them to the queue the program
// set: the desktop program's posts them as events to its application object
// (study_events.h); the console keeps them until its open is done.
#pragma once

namespace qx {

class CDocument;

enum StudyMessage : int {
    WM_STUDY_LOADED = 0x8065,
    WM_STUDY_CREATED = 0x8066,
};

class CStudyMessageQueue {
public:
    virtual ~CStudyMessageQueue() = default;
    virtual void Post(StudyMessage message, CDocument* document) = 0;
};

// The queue the messages go to from now on; none: nowhere.
void SetStudyMessageQueue(CStudyMessageQueue* queue);

// Posts message for document; nothing when there is no queue.
void PostStudyMessage(StudyMessage message, CDocument* document);

} // namespace qx
