; A hatch bursts open.
; loudness -18
$HALL
i "Thump"    0     0.3   0    150 42 4                ; blow
i "Strike"   0     0.6   -2   156 $PLATE              ; cover
i "Servo"    0.02  0.25  -8   560 300 1900            ; hinge tearing
i "Strike"   0.27  0.6   -5   121 $DRUM               ; cover slamming back
i "Scatter"  0.08  0.6   -13  1100 3000 $PIPE 7 0.14  ; bolts
i "Noise"    0.05  0.6   -15  1500 600 1 0.1          ; foul air
