#pragma once
// What the number windows tell after a check that found something wrong: the list of messages
// ("===> ..." lines ended by CR LF) in the message window with the warning logo, and the same
// lines in red in the run report.
#include "core/Dialogue.h"

// The messages with each distinct line once, where it first comes: two colours that go by one
// name tell it once. Both the window and the report show them so.
QString LignesDistinctes(const QString& messages);

// The message window's request: titled by the window's caption and " - Attention", the lines,
// "LogoAttention.gif" above them and "BtnT_Suite.gif" as its only button.
MessageDialogue MessageAttention(const QString& legende, const QString& messages);

// The report's line: "\cf1 ", the messages made safe for the report without their last CR LF,
// each CR LF between them a paragraph end, then " \cf0 " and a paragraph end.
QString LigneMessagesRapport(const QString& messages);
