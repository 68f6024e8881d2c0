/*
 * Plays each script in a new Session, so no world or counts carry over.
 */
#include "script/script_runner.h"

#include "script/script_session.h"

namespace script {

ScriptResult ScriptRunner::run(std::string_view text, std::string_view file_name) {
  Session session(def_, file_name, out_, options_);
  return session.run(text);
}

}  // namespace script
