/*
 * Builds a GL program from two stage texts and keeps a table of its uniform locations. Build()
 * compiles both stages, links them, ties the Frame block to its fixed binding and has
 * ReadUniforms() fill the table; on failure it returns null with the messages in `log`. Later
 * lookups go through Location() without asking GL, and ApplyGlobals() uses them to bring the
 * global floats up to date.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/ShaderGlobals.h"

namespace engine {
namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The length GL reports includes the terminating null, and is 0 when there is no log.
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) glGetShaderInfoLog(shader, length, nullptr, text.data());
  return text;
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) glGetProgramInfoLog(program, length, nullptr, text.data());
  return text;
}

// 0 on failure, with the messages appended to `log`.
GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  log += (stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + ShaderLog(shader);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const std::string& vertexSource, const std::string& fragmentSource,
                                                    std::string& log) {
  // Both stages are compiled before either result is checked, so one build reports the errors of
  // both.
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return nullptr;
  }
  std::unique_ptr<ShaderProgram> p(new ShaderProgram());
  p->program_ = GlObject(GlObject::Kind::Program);
  const GLuint id = p->program_.Id();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Once linked, the program no longer needs the shader objects. Detaching lets the deletes take
  // effect at once, and doing it before the status check covers a failed link too.
  glDetachShader(id, vs);
  glDetachShader(id, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    log += "link: " + ProgramLog(id);
    return nullptr;
  }
  const GLuint block = glGetUniformBlockIndex(id, "Frame");
  // A shader that uses nothing from the block may have no active "Frame", which is not an error.
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, kFrameBlockBinding);
  p->ReadUniforms();
  return p;
}

void ShaderProgram::ReadUniforms() {
  const GLuint id = program_.Id();
  GLint count = 0, maxLength = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(id, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
  std::vector<char> buffer(static_cast<size_t>(maxLength) + 1);
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, static_cast<GLuint>(i), maxLength, &length, &size, &type, buffer.data());
    std::string name(buffer.data(), static_cast<size_t>(length));
    // GL reports an array under the name of its first element, so "u_keys[0]" is stored as
    // "u_keys".
    if (const size_t bracket = name.find('['); bracket != std::string::npos) name.resize(bracket);
    const GLint location = glGetUniformLocation(id, name.c_str());
    if (location >= 0) uniforms_[name] = location;  // members of the Frame block have none
  }
  model_ = Location("u_model");
  normalMatrix_ = Location("u_normalMatrix");
}

// Gives -1 for a name the program does not use, as GL does; callers test for it before uploading.
int ShaderProgram::Location(const std::string& name) const {
  auto it = uniforms_.find(name);
  return it == uniforms_.end() ? -1 : it->second;
}

// Needs this program to be current, because glUniform1f writes to the one in use. Uniform values
// stay with a program, so nothing is sent while the version is the one it saw last; after a change
// all the floats it declares are sent again.
void ShaderProgram::ApplyGlobals() {
  const uint64_t version = ShaderGlobals::Version();
  if (version == globalsVersion_) return;
  globalsVersion_ = version;
  for (const auto& [name, value] : ShaderGlobals::Floats())
    if (const int location = Location(name); location >= 0) glUniform1f(location, value);
}

}  // namespace engine
