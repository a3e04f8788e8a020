/*
 * Builds a GL program from one shader file, compiled once as the vertex stage and once as the
 * fragment stage. For each, a version line, the defines and the file with its includes are joined
 * into one text, beside a list of where each line came from. A compile error is looked up in that
 * list, so that it is thrown with a path and line. After linking, the stages are let go, the
 * uniforms are found and the samplers are tied to texture units.
 */
#include "engine/render/gl/Program.h"

#include "engine/storage/Files.h"

#include <cstdio>
#include <fmt/format.h>
#include <sstream>
#include <stdexcept>

namespace vx::Gl {
namespace {

// Bounds the recursion, so that a file which includes itself comes to an end. At this depth an
// include line goes into the text as it stands.
constexpr int DeepestInclude = 8;

/// A file with its includes in place. Drivers do not agree on numbering files, so each line's origin is kept here.
struct Source {
    std::string Text;
    std::vector<std::string> Origins;

    // Text and Origins grow together, so Origins[n - 1] belongs to the driver's line n. This holds
    // only while a line has no line break within it.
    void AddLine(const std::string& line, std::string origin) {
        Text += line + '\n';
        Origins.push_back(std::move(origin));
    }

    void AddFile(const std::string& file, int depth = 0) {
        const std::filesystem::path path = Files::Asset("shaders") / file;
        std::istringstream lines(Files::Read(path));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            std::string origin = fmt::format("{}:{}", path.string(), ++number);
            const std::string_view directive = "#include \"";
            if (line.starts_with(directive) && depth < DeepestInclude) {
                AddFile(line.substr(directive.size(), line.rfind('"') - directive.size()), depth + 1);
            } else {
                AddLine(line, std::move(origin));
            }
        }
    }

    /// Drivers begin a complaint with "0:LINE" or "0(LINE)", some after "ERROR: ".
    std::string Explain(const std::string& log) const {
        // In "ERROR: 0:12: 'x'" the first 0 is at 7, so the number is read from 9 and gives 12,
        // and the text from the next ": " follows that line's origin. A line that cannot be placed
        // is kept whole, behind the last origin.
        const std::string first = log.substr(0, log.find('\n'));
        const size_t start = first.find('0');
        const size_t line =
            start != std::string::npos && start + 2 < first.size() ? std::strtoul(&first[start + 2], nullptr, 10) : 0;
        const size_t words = first.find(": ", start);
        const bool isPlaced = line >= 1 && line <= Origins.size() && words != std::string::npos;
        return isPlaced ? Origins[line - 1] + first.substr(words) : Origins.back() + ": " + first;
    }
};

template <class Getter> std::string LogOf(GLuint object, Getter get) {
    std::array<char, 1024> log{};
    get(object, GLsizei(log.size()), nullptr, log.data());
    return log.data();
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::vector<std::string>& defines) {
    Source source;
    // GLSL ES takes the version only at the very start, so it goes before the defines.
    source.AddLine("#version 300 es", file);
    source.AddLine(stage == GL_VERTEX_SHADER ? "#define VERTEX" : "#define FRAGMENT", file);
    for (const std::string& define : defines) {
        source.AddLine("#define " + define, file);
    }
    source.AddFile(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.Text.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as it is attached.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        const std::string problem = source.Explain(LogOf(shader, glGetShaderInfoLog));
        // The constructor calls this, and after a throw there the destructor does not run, so the
        // program is freed here. The attached shaders go with it.
        glDeleteProgram(program);
        throw std::runtime_error(problem);
    }
}

/// A linked program no longer needs its stages, and a driver keeps much for each.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, GLsizei(stages.size()), nullptr, stages.data());
    for (const GLuint stage : stages) {
        glDetachShader(program, stage);
    }
}

} // namespace

Program::Program(const std::string& file, const std::vector<std::string>& defines) : mId(glCreateProgram()) {
    AttachStage(mId, GL_VERTEX_SHADER, file, defines);
    AttachStage(mId, GL_FRAGMENT_SHADER, file, defines);
    glLinkProgram(mId);
    GLint linked = 0;
    glGetProgramiv(mId, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string log = LogOf(mId, glGetProgramInfoLog);
        glDeleteProgram(mId);
        throw std::runtime_error(fmt::format("shaders/{}: {}", file, log.substr(0, log.find('\n'))));
    }
    DetachStages(mId);
    FindInputs();
}

Program::~Program() { glDeleteProgram(mId); }

void Program::FindInputs() {
    // glUniform1i writes to the program in use. It ignores a location of -1, so a variant may lack
    // some of these names.
    glUseProgram(mId);
    glUniform1i(glGetUniformLocation(mId, "uNoise"), eNoiseUnit);
    glUniform1i(glGetUniformLocation(mId, "uLightmap"), eLightmapUnit);
    glUniform1i(glGetUniformLocation(mId, "uLightmapDir"), eLightmapDirUnit);
    glUniform1i(glGetUniformLocation(mId, "uShadowMask"), eShadowMaskUnit);
    mPointWeights = glGetUniformLocation(mId, "uPointWeights");
    mSpotWeights = glGetUniformLocation(mId, "uSpotWeights");
    mKeep = glGetUniformLocation(mId, "uKeep");

    GLint count = 0;
    glGetProgramiv(mId, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = eFirstMaterialUnit;
    for (GLuint i = 0; i < GLuint(count); ++i) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(mId, i, GLsizei(name.size()), nullptr, &size, &type, name.data());
        if (name[0] != '_') {
            continue;
        }
        const bool isTexture = type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE;
        // Units follow the order of the active uniforms: the first texture gets 4, the next 5,
        // while a number or colour takes none and gets -1.
        mInputs.push_back({name.data(), glGetUniformLocation(mId, name.data()), type, isTexture ? nextUnit++ : -1});
        if (isTexture) {
            glUniform1i(mInputs.back().Location, mInputs.back().Unit);
        }
    }
}

} // namespace vx::Gl
