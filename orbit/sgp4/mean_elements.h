// Orbit Mean-elements Messages (OMM) as the public catalogues publish them
// beside, and since six-digit catalogue numbers instead of, two-line sets:
// CSV under a header of keywords, JSON (an array of objects, or one object
// a line, numbers as numbers or as strings), NDM/XML <omm> messages, and
// the keyword = value form (KVN). Each message is read into the set SGP4
// carries, its numbers kept as the decimals they were written as and its
// epoch exact to the microsecond; one that does not read is refused with
// the keyword and its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orbit/sgp4/two_line_elements.h"

namespace orbit::sgp4 {

enum class SetFormat { Tle, Csv, Json, Xml, Kvn };

// "tle", "csv", "json", "xml" or "kvn" (in any case); none for another.
std::optional<SetFormat> setFormatNamed(std::string_view name);
std::string_view formatNameOf(SetFormat format);
// The form a text is in, from its first line that is not blank: a JSON
// array or object, an XML document, a KVN message, a CSV header naming
// OMM keywords, or else two-line sets.
SetFormat setFormatOf(std::string_view firstLine);

// The OBJECT_ID of a set: a message's own, or a two-line set's designator
// in that form ("98067A" is "1998-067A").
std::string objectIdOf(const TwoLineElements &set);

// One keyword of a message, with where its value is in the input.
struct MessageKeyword {
    std::string name;  // as the standard spells it: "MEAN_MOTION"
    std::string value;
    long long line = 0;
    int column = 0;
};

// Why a message was refused: what, and where in the input.
struct MessageProblem {
    std::string what;  // "MEAN_MOTION 'x': not a number"
    long long line = 0;
    int column = 0;
};

struct ReadMessage {
    std::optional<TwoLineElements> set;
    MessageProblem problem;  // when there is no set
    long long line = 0;      // where the message starts
};

// The set of one message from its keywords: EPOCH, MEAN_MOTION,
// ECCENTRICITY, INCLINATION, RA_OF_ASC_NODE, ARG_OF_PERICENTER,
// MEAN_ANOMALY and NORAD_CAT_ID (up to nine digits) at least; BSTAR,
// MEAN_MOTION_DOT and MEAN_MOTION_DDOT 0 when absent; EPHEMERIS_TYPE 0 only;
// MEAN_ELEMENT_THEORY, REF_FRAME, TIME_SYSTEM and CENTER_NAME checked when
// given. Other keywords (COMMENT, CREATION_DATE, ...) are no part of it.
ReadMessage setOfMessage(const std::vector<MessageKeyword> &keywords, long long line);

// The messages of a text in one of the OMM forms, line by line; memory
// holds one message at a time.
class MessageStream {
public:
    explicit MessageStream(SetFormat format) : format_(format) {}

    // The next line of the text, or a piece of one that `ends` says goes on
    // (a catalogue as one JSON line); then next() until it is false gives
    // the messages it completed (a JSON line may hold several).
    void feed(std::string_view line, long long lineNumber, bool ends = true);
    bool next(ReadMessage &out);
    // At the end of the text: a message left open.
    bool finish(ReadMessage &out);

private:
    void keep(std::string_view rest, long long lineNumber);
    bool takeCsv(std::string_view line, long long lineNumber, ReadMessage &out);
    bool takeJson(std::string_view line, long long lineNumber, ReadMessage &out);
    bool takeXml(std::string_view line, long long lineNumber, ReadMessage &out);
    bool takeKvn(std::string_view line, long long lineNumber, ReadMessage &out);
    bool emit(ReadMessage &out);

    SetFormat format_;
    std::vector<std::string> header_;  // CSV keywords, in their columns
    std::vector<MessageKeyword> keywords_;
    long long start_ = 0;  // the line the message being read began on
    bool open_ = false;
    // JSON: the object being gathered, and where the scan stands in it.
    std::string object_;
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
    // XML: the element text being gathered.
    std::string xml_;
    std::string problem_;  // a form-level fault to tell with the message
    std::string pending_;  // the line, or the rest of one, still to read
    long long pendingLine_ = 0;
    bool hasPending_ = false;
    bool lineEnds_ = true;  // the text fed ends its line
};

}  // namespace orbit::sgp4
