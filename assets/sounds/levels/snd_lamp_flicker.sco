; The click of a flickering lamp.
; loudness -37
$NEAR
i "Strike"   0      0.07  -3  2900 $PIPE      ; glass
i "Servo"    0.005  0.11  -6  100 100 2000    ; ballast
i "Crackle"  0      0.09  -7  4800 900 200 0  ; starter
