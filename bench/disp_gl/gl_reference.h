// The reference of the redraw benchmarks: the vertices a redraw produces,
// captured in OpenGL's feedback mode (every line and triangle the display
// lists draw, in window coordinates), drawn again from two vertex arrays.
#pragma once

#include "KvDispGL.h"

#include <GL/gl.h>

#include <functional>
#include <vector>

namespace glreference {

struct Vertices
{
    std::vector<GLfloat> lines;     // x, y pairs, two per line
    std::vector<GLfloat> triangles; // x, y pairs, three per triangle

    size_t Count() const { return (lines.size() + triangles.size()) / 2; }

    // Runs `redraw` with the context current and in feedback mode.
    void Capture(CKvDispGL& gl, const std::function<void()>& redraw)
    {
        std::vector<GLfloat> buffer(size_t{1} << 22);
        GLint used = -1;
        while (used < 0) {
            gl.Start();
            glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
            glRenderMode(GL_FEEDBACK);
            redraw();
            used = glRenderMode(GL_RENDER);
            if (used < 0)
                buffer.resize(buffer.size() * 2);
        }
        for (GLint i = 0; i < used;) {
            const GLint token = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
            auto vertex = [&](std::vector<GLfloat>& out) {
                out.push_back(buffer[static_cast<size_t>(i++)]);
                out.push_back(buffer[static_cast<size_t>(i++)]);
            };
            switch (token) {
            case GL_LINE_TOKEN:
            case GL_LINE_RESET_TOKEN:
                vertex(lines);
                vertex(lines);
                break;
            case GL_POLYGON_TOKEN: {
                const GLint n = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
                std::vector<GLfloat> fan;
                for (GLint k = 0; k < n; ++k)
                    vertex(fan);
                for (GLint k = 1; k + 1 < n; ++k)
                    for (GLint v : {0, k, k + 1}) {
                        triangles.push_back(fan[static_cast<size_t>(2 * v)]);
                        triangles.push_back(fan[static_cast<size_t>(2 * v + 1)]);
                    }
                break;
            }
            case GL_PASS_THROUGH_TOKEN:
                ++i;
                break;
            default: // points, bitmaps, pixel rectangles: one vertex
                i += 2;
                break;
            }
        }
    }

    // The captured vertices in window coordinates of a width x height window.
    void Draw(CKvDispGL& gl, int width, int height) const
    {
        gl.Start();
        glViewport(0, 0, width, height);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glOrtho(0, width, 0, height, -1, 1);
        glColor3f(1.0f, 1.0f, 1.0f);
        glLineWidth(1.0f);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, lines.data());
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size() / 2));
        glVertexPointer(2, GL_FLOAT, 0, triangles.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size() / 2));
        glDisableClientState(GL_VERTEX_ARRAY);
        glFinish();
    }
};

} // namespace glreference
