// What a study message does once delivered, whoever queued it: the after-load step of an
// opened study, and the basic-parameters question after New.
#pragma once

#include "framework/study_messages.h"

namespace qx {

void DeliverStudyMessage(StudyMessage message, CDocument* document);

} // namespace qx
