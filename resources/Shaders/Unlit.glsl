varying vec2 vUv;
varying vec4 vTint;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    // A flare in the sky, far beyond any far plane, is drawn just inside it.
    if (gl_Position.w > 4000.0) gl_Position.z = min(gl_Position.z, gl_Position.w * 0.999999);
    vUv = MainUv(aUv);
    vTint = aColor * uColor;
    vTint.rgb *= vTint.a;
}
#else
void main() { outColor = MainTexel(vUv) * vTint; }
#endif
