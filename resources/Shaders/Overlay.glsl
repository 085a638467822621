// The interface's triangles.
varying vec2 vUv;
varying vec4 vTint;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition.xy, 0.0, 1.0);
    vUv = MainUv(aUv);
    vTint = clamp(aColor, 0.0, 1.0);
    vTint.rgb *= vTint.a;
}
#elif defined(UNTEXTURED)
void main() { outColor = vTint; }
#else
void main() { outColor = texture(_MainTex, vUv, -0.35) * vTint; }
#endif
