// How far each point has moved across the screen since the last frame, about a half, in red and green. Blue is 1
// wherever something was drawn.
varying vec4 vNow;
varying vec4 vBefore;

#ifdef VERTEX
uniform mat4 _KineblurVPMatrix;
uniform mat4 _KineblurBackMatrix;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNow = uViewProjection * world;
    vBefore = _KineblurVPMatrix * (_KineblurBackMatrix * world);
    gl_Position = vNow;
}
#else
void main() {
    vec2 motion = (vNow.xy / vNow.w - vBefore.xy / vBefore.w) * 0.5;
    outColor = vec4(kStill + motion * kVelocityGain, 1.0, 1.0);
}
#endif
