#pragma once
// Where the programs find their content when --content does not name it: next to themselves,
// never in whatever folder they were started from. An installed game keeps it in
// <prefix>/share/railmag/content beside <prefix>/bin; a build tree has the same layout, its
// share/railmag/content pointing at the source tree's content folder; a folder unpacked with the
// program may hold content/ right beside it.

#include <string>
#include <vector>

#include "app/common/content_setup.h"

namespace rm::app {

/// The folder the running program lives in (from /proc/self/exe, else ARGV0), or "" if unknown.
std::string ProgramDir(const char* argv0);

/// The folders looked at for content, in order, for a program in PROGRAMDIR.
std::vector<std::string> ContentCandidates(const std::string& programDir);

/// The first of CANDIDATES that holds a content build, or "" with ERROR naming every folder
/// looked at and what to do instead.
std::string FindContent(const std::vector<std::string>& candidates, std::string& error);

/// Fills in OPTIONS.dir, when --content did not give it, for a run of BUILD (the demo needs no
/// content; --validate with a path needs none either). False after printing "PROGRAM: ..." with
/// the folders looked at on stderr (exit 3).
bool ResolveContentDir(ContentOptions& options, const std::string& build, const char* argv0,
                       const std::string& program);

}  // namespace rm::app
