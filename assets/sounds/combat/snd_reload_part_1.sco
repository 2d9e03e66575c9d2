; A reload begins: the magazine comes out.
; loudness -27
$NEAR
i "Strike"  0     0.045  -3  1500 $SHELL        ; catch
i "Noise"   0.03  0.14   -9  2400 1200 0.5 0.4  ; slide
i "Strike"  0.15  0.09   -7  640 $PLATE         ; clear of the well
