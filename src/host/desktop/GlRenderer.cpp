/*
 * Turns draw lists into OpenGL ES 2 calls, for the window's frame, for an image in memory or for a
 * texture that is itself a drawing. A frame first drops the textures that have died, then uploads
 * what its batches use, and draws the batches in order from one vertex buffer. uploads_ ties
 * textures to their GL names, and draw() relies on finding an entry for every texture it meets.
 * Uploads must be finished before a target's framebuffer is bound, since they can bind
 * framebuffers of their own and leave framebuffer 0 behind.
 */
#include "host/desktop/GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ImageTools.h"

namespace zorvy {
namespace {

/// As many as 16-bit indices reach.
constexpr size_t kQuadsPerCall = 16384;

// The values serve as attribute locations and as indices into kAttributeNames, so both must keep
// the same order.
enum Attribute : GLuint { kPosition, kTexCoord, kColor, kMode, kAttributeCount };
constexpr std::array<const char*, kAttributeCount> kAttributeNames{"position", "texCoord", "color", "mode"};

// `projection` holds the scale in xy and the offset in zw, as Placement::setProjection() works
// them out.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 color;
attribute vec3 mode;
uniform vec4 projection;
varying vec2 vTexCoord;
varying vec4 vColor;
varying vec3 vMode;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    vTexCoord = texCoord;
    vColor = color;
    vMode = mode;
})";

// vMode is (grey, solid, additive). Light that covers nothing (alpha 0) adds up under the normal blend pair.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaThreshold;
varying vec2 vTexCoord;
varying vec4 vColor;
varying vec3 vMode;
void main() {
    vec4 pixel = max(texture2D(picture, vTexCoord), vMode.y) * vColor;
#ifdef MASK
    if (pixel.a <= alphaThreshold) discard;
#endif
    float brightness = dot(pixel.rgb, vec3(0.2126, 0.7152, 0.0722));
    gl_FragColor = vec4(mix(pixel.rgb, vec3(brightness), vMode.x), pixel.a * (1.0 - vMode.z));
})";

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

// GL_INCR and GL_DECR stop at 255 and 0 instead of wrapping round.
GLenum toGl(StencilOp op) {
    switch (op) {
        case StencilOp::Test: return GL_KEEP;
        case StencilOp::Raise: return GL_INCR;
        case StencilOp::Lower: return GL_DECR;
    }
    return GL_KEEP;
}

// A compile error is not looked at here: it makes the link fail, which link() reports. Deleting
// the shader only marks it, and it lives on until its program goes.
void attachShader(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources{defines, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Leaves the new texture bound, which upload() counts on. Clamping and filters without mipmaps are
// what ES 2 demands of textures whose sides are not powers of two. With null pixels the contents
// are undefined until something is drawn or copied in.
GLuint createTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

/// A framebuffer of the texture alone, bound.
GLuint bindFramebuffer(GLuint texture) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return name;
}

/// A transparent texture. Its pixels come from memory that the system maps on demand: zeros that are only read take
/// no room.
GLuint createBlankTexture(int width, int height) {
    // The cast comes before the multiplication, so that a large size does not overflow int.
    const std::unique_ptr<void, decltype(&std::free)> zeros(std::calloc(static_cast<size_t>(width) * height, 4),
                                                            &std::free);
    return createTexture(width, height, zeros.get());
}

GLuint createStencil(int width, int height) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    return name;
}

/// While it lives, drawing goes into a texture, with a stencil buffer.
class Framebuffer {
public:
    Framebuffer(GLuint texture, int width, int height) : Framebuffer(texture, createStencil(width, height)) {
        ownsStencil_ = true;
    }

    /// With a stencil buffer that outlives it.
    Framebuffer(GLuint texture, GLuint stencil) : stencil_(stencil) {
        glGenFramebuffers(1, &name_);
        glBindFramebuffer(GL_FRAMEBUFFER, name_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }

    // Binds framebuffer 0, not the one that was bound before, so two of these must not be nested.
    ~Framebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &name_);
        if (ownsStencil_) glDeleteRenderbuffers(1, &stencil_);
    }

    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

private:
    GLuint name_ = 0;
    GLuint stencil_ = 0;
    bool ownsStencil_ = false;
};

/// Maps design units to the pixels of a target, in whose middle the list's area lies.
struct Placement {
    float scale;
    float left;
    float bottom;
    int width;
    int height;
    bool topRowFirst;

    // Clip space runs from -1 to 1 over the target. With scale 2, left 100 and width 800, x = 150
    // belongs at pixel 400: 150 * 0.005 + (0.25 - 1) = 0, the middle. For a target with its top
    // row first, y is negated, which puts the top of the list in row 0.
    void setProjection(GLint uniform) const {
        const float flip = topRowFirst ? -1.0f : 1.0f;
        glUniform4f(uniform, 2 * scale / width, flip * 2 * scale / height, 2 * left / width - 1,
                    flip * (2 * bottom / height - 1));
    }

    // Rounds the edges and not the size, so that clips which touch still share an edge: at scale
    // 1.5 and left 0, a clip from 1 to 2 covers pixels 2 to 3, and its neighbour begins at 3. With
    // the top row first, y counts from the other end: in a height of 100, rows 10 to 30 become 70
    // to 90.
    void setScissor(const Rect& clip) const {
        const int x0 = std::lround(left + clip.x * scale);
        const int x1 = std::lround(left + clip.right() * scale);
        const int y0 = std::lround(bottom + clip.y * scale);
        const int y1 = std::lround(bottom + clip.top() * scale);
        glScissor(x0, topRowFirst ? height - y1 : y0, x1 - x0, y1 - y0);
    }
};

// ES 2 cannot add a base vertex to the indices, so the attributes are moved instead. The pointers
// are byte offsets into the bound vertex buffer.
void pointAttributesAt(size_t firstVertex) {
    const auto at = [firstVertex](size_t member) {
        return reinterpret_cast<const void*>(firstVertex * sizeof(Vertex) + member);
    };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    // Normalized: the bytes 0 to 255 reach the shader as 0 to 1, here and for the mode.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(kMode, 3, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, mode)));
}

}  // namespace

Result<std::unique_ptr<GlRenderer>> GlRenderer::create() {
    // Masks get a program of their own, since a shader that may discard slows every pixel down.
    const auto color = link("");
    if (!color) return color.error();
    const auto mask = link("#define MASK\n");
    if (!mask) return mask.error();
    return std::unique_ptr<GlRenderer>(new GlRenderer(*color, *mask));
}

Result<GlRenderer::Program> GlRenderer::link(const char* defines) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, defines, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    // Locations count only from the next link on, so this has to come first. Both programs get the
    // same ones, and one set of attribute pointers fits either.
    for (GLuint i = 0; i < kAttributeCount; ++i) glBindAttribLocation(program, i, kAttributeNames[i]);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        glDeleteProgram(program);
        return Error{std::string("cannot build the shaders: ") + reason.data()};
    }
    // Without MASK the shader makes no use of alphaThreshold, whose location is then -1; draw()
    // sets it for masks only.
    return Program{program, glGetUniformLocation(program, "projection"),
                   glGetUniformLocation(program, "alphaThreshold")};
}

GlRenderer::GlRenderer(Program colorProgram, Program maskProgram)
    : colorProgram_(colorProgram), maskProgram_(maskProgram) {
    setCurrent(this);
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerCall * 6);
    for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        // Two triangles for each quad: quad 1 gives 4, 5, 6 and 4, 6, 7. The last quad, 16383,
        // ends at index 65535, the highest that GLushort holds.
        for (size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer_);
    // Both buffers stay bound from here on: draw() fills and drawQuads() reads whichever are
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (GLuint i = 0; i < kAttributeCount; ++i) glEnableVertexAttribArray(i);
    glEnable(GL_BLEND);
}

GlRenderer::~GlRenderer() {
    if (current() == this) setCurrent(nullptr);
    // Whatever may still be drawn gets its pixels back.
    for (const auto& [texture, upload] : uploads_) {
        // lock() yields null for a texture that no longer exists, and the second test passes over
        // those that belong to another device or to none.
        if (const std::shared_ptr<Texture> source = upload.source.lock(); source && source->device() == this) {
            source->takeBack(*this, read(*source, 0, 0, source->width(), source->height()));
        }
    }
    for (const auto& [texture, upload] : uploads_) glDeleteTextures(1, &upload.name);
    deleteCanvas();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(colorProgram_.name);
    glDeleteProgram(maskProgram_.name);
}

void GlRenderer::render(const DrawList& list, int frameWidth, int frameHeight) {
    // uploads_ is keyed by address. Were the entry of a destroyed texture still there, a new
    // texture at the same address would be taken for it.
    dropDeadTextures();
    uploadTextures(list);
    // The pages that a repack has just copied from.
    dropDeadTextures();
    draw(list, {frameWidth, frameHeight, false}, 1);
}

Image GlRenderer::renderToImage(const DrawList& list, int frameWidth, int frameHeight) {
    dropDeadTextures();
    uploadTextures(list);
    dropDeadTextures();

    // The canvas stays for the next picture of the same size, as a window keeps its frame.
    if (canvas_ == 0 || canvasSize_.width != frameWidth || canvasSize_.height != frameHeight) {
        deleteCanvas();
        // The pixels can stay undefined, as draw() clears the whole target first.
        canvas_ = createTexture(frameWidth, frameHeight, nullptr);
        canvasStencil_ = createStencil(frameWidth, frameHeight);
        canvasSize_ = {frameWidth, frameHeight};
    }
    Image image = blankImage(frameWidth, frameHeight);
    {
        // Has to live until the pixels are read, since glReadPixels reads the bound framebuffer.
        // The top row is drawn first, so the rows arrive in the image's order.
        const Framebuffer framebuffer(canvas_, canvasStencil_);
        draw(list, {frameWidth, frameHeight, true}, 1);
        glReadPixels(0, 0, frameWidth, frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }

    // A display ignores the alpha that an opaque blend leaves behind, and so must its picture.
    std::uint8_t* const pixels = image.pixels.data();
    for (size_t alpha = 3, size = image.pixels.size(); alpha < size; alpha += 4) pixels[alpha] = 255;
    return image;
}

void GlRenderer::deleteCanvas() {
    // The stencil buffer is made and deleted together with the canvas, so one test does for both.
    if (canvas_ == 0) return;
    glDeleteRenderbuffers(1, &canvasStencil_);
    glDeleteTextures(1, &canvas_);
    canvas_ = 0;
}

void GlRenderer::dropDeadTextures() {
    std::erase_if(uploads_, [](const auto& entry) {
        const std::shared_ptr<Texture> source = entry.second.source.lock();
        if (source && !source->isReleased()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

void GlRenderer::uploadTextures(const DrawList& list) {
    for (const Batch& batch : list.batches()) {
        if (batch.texture) upload(*batch.texture);
    }
}

// Brings the device's copy up to date and makes it if there is none. A texture with a drawing is
// rendered once and then left alone while its entry lasts; others get the changes they have
// gathered since the last call.
void GlRenderer::upload(Texture& texture) {
    const auto known = uploads_.find(&texture);
    if (const DrawList* drawing = texture.drawing()) {
        if (known != uploads_.end()) return;
        const GLuint name = createTexture(texture.width(), texture.height(), nullptr);
        uploads_[&texture] = {texture.weak_from_this(), name};
        // What the drawing uses must be uploaded before its own framebuffer is bound. An inner
        // drawing would unbind that framebuffer, and would also replace the vertices in the shared
        // buffer.
        uploadTextures(*drawing);
        const Framebuffer framebuffer(name, texture.width(), texture.height());
        // Cleared to alpha 0, so whatever the drawing leaves uncovered stays transparent.
        draw(*drawing, {texture.width(), texture.height(), true}, 0);
        return;
    }

    const Texture::Changes changes = texture.takeChanges(*this);
    const Image* held = changes.held;
    // The name is kept apart from `known`, because copy() can add entries to uploads_ and erase
    // them, which may invalidate the iterator.
    GLuint name = 0;
    if (known == uploads_.end()) {
        // If the whole image is not at hand, the texture starts out as zeros, since rows and
        // pastes may cover only parts of it.
        name = changes.whole ? createTexture(texture.width(), texture.height(), held->pixels.data())
                             : createBlankTexture(texture.width(), texture.height());
        uploads_[&texture] = {texture.weak_from_this(), name};
    } else {
        name = known->second.name;
        glBindTexture(GL_TEXTURE_2D, name);
        if (changes.whole) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            held->pixels.data());
        }
    }
    // Only whole rows are sent, because they lie in memory without gaps. With a width of 256, rows
    // 10 up to 14 start at byte 10 * 256 * 4 = 10240, and four rows go up.
    if (const Texture::Rows rows = changes.rows; held && rows.begin != rows.end) {
        const size_t offset = static_cast<size_t>(rows.begin) * texture.width() * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, texture.width(), rows.end - rows.begin, GL_RGBA,
                        GL_UNSIGNED_BYTE, held->pixels.data() + offset);
    }
    for (const Texture::Paste& paste : changes.pastes) {
        if (paste.source) {
            copy(paste, name);
            continue;
        }
        // An image that lacks its border gets one of a pixel on each side, and so starts a pixel
        // earlier: a paste at (10, 20) is written from (9, 19).
        const Image bordered = paste.bordered ? Image{} : withBorder(paste.image);
        const Image& image = paste.bordered ? paste.image : bordered;
        const int border = paste.bordered ? 0 : 1;
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, paste.x - border, paste.y - border, image.width, image.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data());
    }
    // Comes last, since `held` and the pastes are read up to this point.
    texture.handOver(*this);
}

void GlRenderer::copy(const Texture::Paste& paste, GLuint into) {
    Texture& source = *paste.source;
    // The source's own pending changes must arrive before it is copied from. This can change the
    // bound framebuffer and texture, so both are bound afterwards.
    upload(source);
    const GLuint framebuffer = bindFramebuffer(uploads_.at(&source).name);
    glBindTexture(GL_TEXTURE_2D, into);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, paste.x, paste.y, paste.fromX, paste.fromY, paste.width, paste.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    source.copied();
    // An old page goes as soon as the last of its pictures has moved, before the next new page is made.
    if (source.isReleased()) {
        glDeleteTextures(1, &uploads_.at(&source).name);
        uploads_.erase(&source);
    }
}

void GlRenderer::take(Texture& texture) {
    upload(texture);
}

Image GlRenderer::read(Texture& texture, int x, int y, int width, int height) {
    // Pending changes go up first, so that the result includes them. Textures keep their top row
    // first, so y counts down from the top.
    upload(texture);
    Image image = blankImage(width, height);
    const GLuint framebuffer = bindFramebuffer(uploads_.at(&texture).name);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

void GlRenderer::draw(const DrawList& list, const Target& target, float clearAlpha) {
    // Whole pixels of margin keep text, which is snapped to the list's pixels, sharp.
    const float scale = list.scale();
    const Rect& area = list.area();
    // An odd remainder is rounded: a list 800 pixels wide in a target of 805 gets a margin of 2.
    // With area.x = -100 and scale 2, `left` is then 202, and the area's left edge falls on pixel
    // 2.
    const int marginX = (target.width - list.pixelWidth()) / 2;
    const int marginY = (target.height - list.pixelHeight()) / 2;
    const Placement placement{scale,
                              static_cast<float>(marginX) - area.x * scale,
                              static_cast<float>(marginY) - area.y * scale,
                              target.width,
                              target.height,
                              target.topRowFirst};

    glViewport(0, 0, target.width, target.height);
    // glClear obeys the scissor and the colour mask, and the last batch of an earlier list may
    // have left both restricted.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // Replaces the vertices of the list before; the batches refer to their quads by position in
    // this one.
    glBufferData(GL_ARRAY_BUFFER, list.vertices().size_bytes(), list.vertices().data(), GL_STREAM_DRAW);

    for (const Batch& batch : list.batches()) {
        const StencilState& stencil = batch.stencil;
        const bool isMask = stencil.op != StencilOp::Test;
        const Program& program = isMask ? maskProgram_ : colorProgram_;
        glUseProgram(program.name);
        placement.setProjection(program.projection);
        placement.setScissor(batch.clip);
        if (isMask) glUniform1f(program.alphaThreshold, stencil.alphaThreshold);

        (isMask || stencil.level > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
        // A batch touches only pixels whose stencil equals its level. Raise at level 0 makes 1 of
        // 0, and content at level 1 then shows only there; Raise at level 1 makes 2, but only
        // inside the first mask, and Lower at level 2 undoes it. Overlapping quads of one mask
        // count once, as the level no longer matches. Masks need the test even at level 0, since
        // the stencil is not written without it.
        glStencilFunc(GL_EQUAL, stencil.level, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, toGl(stencil.op));
        // Masks write to the stencil alone.
        glColorMask(!isMask, !isMask, !isMask, !isMask);
        glBlendFunc(toGl(batch.blend.source), toGl(batch.blend.destination));
        // Quads without a texture rely on the solid flag in their mode: at 1 it turns whatever is
        // sampled into white, which leaves the vertex colour.
        glBindTexture(GL_TEXTURE_2D, batch.texture ? uploads_.at(batch.texture.get()).name : 0);
        drawQuads(batch);
    }
}

void GlRenderer::drawQuads(const Batch& batch) const {
    // 20000 quads take two calls, of 16384 and 3616. The second moves the attributes on by 65536
    // vertices and uses the same indices again from the start.
    for (size_t done = 0; done < batch.quadCount; done += kQuadsPerCall) {
        pointAttributesAt((batch.firstQuad + done) * 4);
        glDrawElements(GL_TRIANGLES, std::min(kQuadsPerCall, batch.quadCount - done) * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

}  // namespace zorvy
