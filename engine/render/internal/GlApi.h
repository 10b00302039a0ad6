/*
 * Declares one function pointer per OpenGL entry point, all generated from the single list
 * HF_GL_FUNCTIONS. The header expands the list into extern declarations, and GlApi.cpp expands it
 * again into definitions and into the lookups inside Load. Renderer code then calls gl::Clear and
 * the like as if they were functions. The pointers are shared by the whole program and start out
 * null, so a context must be made current and Load must return true before the first call through
 * them.
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer uses, loaded once through SDL
// after a context exists. Only files of engine/render include this.
#include <GL/glcorearb.h>

// Each row gives X a pointer type from glcorearb.h, the name used inside hf::gl, and the real
// OpenGL symbol. A new entry point needs just one new row here, since declaration, definition and
// loading all follow from it; its type must be the one that belongs to the symbol, because Load
// casts to it unchecked. Rows carry no semicolon, which lets the same list serve as declarations
// and as statements. Every row but the last ends in a backslash, and a // comment inside the list
// would swallow the rows after it.
#define HF_GL_FUNCTIONS(X)                                                   \
    X(PFNGLCLEARPROC, Clear, glClear)                                        \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                         \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                               \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                  \
    X(PFNGLENABLEPROC, Enable, glEnable)                                     \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                  \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)    \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                            \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                            \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                               \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                            \
    X(PFNGLGETERRORPROC, GetError, glGetError)                               \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                            \
    X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                         \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                         \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                      \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                      \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)             \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                      \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                         \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                         \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                         \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                         \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)          \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays) \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)          \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer) \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                   \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                         \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                   \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                      \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)       \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                   \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                   \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                      \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)    \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation) \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)       \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv, glUniform4fv)                         \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv, glUniform3fv)                         \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                            \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)

namespace hf::gl {

// The row for glClear becomes "extern PFNGLCLEARPROC Clear;". The extern matters: without it each
// source file including this header would define its own copy and linking would fail. The symbol
// column is unused in this expansion.
#define HF_GL_DECLARE(type, name, symbol) extern type name;
// Expanded inside hf::gl, so short names such as Enable or Clear do not collide with names
// elsewhere.
HF_GL_FUNCTIONS(HF_GL_DECLARE)
#undef HF_GL_DECLARE

// Needs a current context. Returns false, naming the first missing entry point, when one is absent.
bool Load(const char** missing);

} // namespace hf::gl
